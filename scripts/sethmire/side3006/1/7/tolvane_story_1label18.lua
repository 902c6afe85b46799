local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お、早かったな！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんこそ。もう買い物は、済んだ\nんですか？');","KWA();","EEN('label19');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
