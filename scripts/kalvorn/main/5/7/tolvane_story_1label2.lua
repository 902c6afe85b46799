local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな、$FIRSTNAME。見てはおらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう問題じゃありません！');","KWA();","NAM('カルヴォルン');","MES('湯殿は揺らぎが起きやすい。俺がこの時代に\n来たのも、湯殿であったろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、そうですけど……。');","KWA();","NAM('カルヴォルン');","MES('俺がおる限り、お前をどこへも連れていかせ\nはせぬ。');","KWA();","EEN('label3');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
