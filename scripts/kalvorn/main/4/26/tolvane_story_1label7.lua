local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('揺らぎか……！\u3000よりによって、このような\n時に。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫、です……。少し、くらっとしただけ\nで……。');","KWA();","NAM('カルヴォルン');","MES('嘘をつけ。顔が真っ青だ。立つのもやっとで\nあろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……腕を、貸してもらえますか。');","KWA();","EEN('label8');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
