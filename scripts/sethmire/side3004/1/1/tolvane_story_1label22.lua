local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg","chara/qk_02ca_sup.png","chara/qk_02_f3_sup.png"],"sounds":["sound/qk_02_1050_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('戦場でだって、こんなにどきどきしたことは\nねえってのに。……変だよな、俺。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……変じゃ、ないです。私だって、同じです\nから。');","KWA();","NAM('$OWNER');","NAR('自分の口から出た言葉に、自分でいちばん驚\nいた。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、目を丸くして私を見てい\nる。');","KWA();","STO('0');","EEN('label23');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
