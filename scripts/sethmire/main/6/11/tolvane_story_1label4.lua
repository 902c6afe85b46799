local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……ほんとだ。うるせえけど、嫌な音じゃね\nえな。');","KWA();","NAM('セスマイア');","MES('城の雨漏りの音を思い出す。嵐のたびに、桶\nを抱えて走り回ってたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。お城でも、雨漏りしたんですね。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
