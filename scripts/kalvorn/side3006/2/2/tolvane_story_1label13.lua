local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('な、何もしてねえよ！\u3000何も！');","KWA();","NAM('セスマイア');","MES('ただ、その、ほら……床がまだ乾いてなくて\nだな！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('床って……雑巾がけでもしてたんですか？');","KWA();","NAM('$OWNER');","NAR('目を泳がせるセスマイアさんに、カルヴォル\nンさんの眉がぴくりと動いた。');","KWA();","EEN('NULL');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
