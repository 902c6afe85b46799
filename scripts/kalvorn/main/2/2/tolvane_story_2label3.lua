local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おはよう、家主さん。ちょうどいいところに\n来たな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。これ、セスマイアさん\nが作ったんですか？');","KWA();","NAM('セスマイア');","MES('昨日の君の見よう見まねさ。火の出る箱は、\nまだ慣れないけどな。');","KWA();","EEN('label4');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
