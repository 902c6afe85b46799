local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":["sound/qk_03_02_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('本当に？\u3000……よかった。君に嫌われたら、\nどうしようかと思った。');","KWA();","NAM('$OWNER');","NAR('ほっとしたように、オルラヴィンさんが目を\n細める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大げさですよ。でも次からは、出かける前に\n言ってくださいね。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
