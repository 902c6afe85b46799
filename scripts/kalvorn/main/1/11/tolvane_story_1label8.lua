local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、絶対に面白がってる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('笑い事じゃありません。噂になったら、皆さ\nんここにいられなくなるんですよ。');","KWA();","EEN('label9');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
