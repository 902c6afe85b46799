local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……仕方がありませんね。本当は、もう少し\n準備の時間が欲しかったのですが。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、根負けしたように小さく\nため息をついた。');","KWA();","NAM('$OWNER');","NAR('そして、ようやく門の前から脇へ退いてくれ\nた。');","KWA();","NAM('タムリゼル');","MES('どうぞ、お入りください。ただし、驚かれま\nせぬよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('驚く……？');","KWA();","EEN('label7');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
