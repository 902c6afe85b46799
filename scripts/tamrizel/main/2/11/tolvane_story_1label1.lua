local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お待ちなさい。大事なものをお忘れですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、スマホ……。置きっぱなしでした。');","KWA();","NAM('タムリゼル');","MES('遠くの者と話せる、便利な板なのでしょう。');","KWA();","NAM('タムリゼル');","MES('肌身離さずお持ちの物を忘れるとは、よほど\n慌てておいでですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わざわざ、ありがとうございます。');","KWA();","EEN('label2');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
