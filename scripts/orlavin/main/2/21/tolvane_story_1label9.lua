local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":["sound/qk_03_02_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('でも、一刻も早く君の顔が見たかった。その\n気持ちだけは本当なんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう、怒ってませんよ。迎えに来てくれ\nて、ありがとうございます。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
