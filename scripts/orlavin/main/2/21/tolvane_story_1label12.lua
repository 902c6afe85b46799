local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":["sound/qk_03_02_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('それじゃあ、一緒に帰ろうか。家では皆が、\n君を待っているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……あれ？\u3000何か忘れてるような。');","KWA();","NAM('$OWNER');","NAR('路地の入り口から、誰かの足音が近づいてき\nた。');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
