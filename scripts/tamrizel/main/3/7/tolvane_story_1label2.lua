local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('並んで歩き出しても、タムリゼルさんの横顔\nはまだ硬いままだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、どうしてそこまで、皆さ\nんや私のことを守ろうとするんですか？');","KWA();","EEN('label3');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
