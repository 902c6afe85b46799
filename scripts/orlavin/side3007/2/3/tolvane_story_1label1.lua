local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('はい、$FIRSTNAMEの分。桃色の多い串を取って\nおいたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('オルラヴィン');","MES('お茶も、どうぞ。タムリゼルが淹れてきてく\nれたんだ。');","KWA();","NAM('オルラヴィン');","MES('今日は特別な日だよ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('特別、ですか？');","KWA();","NAM('$OWNER');","NAR('湯のみを受け取ると、ほんのりと桜の香りが\nした。');","KWA();","EEN('label2');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
