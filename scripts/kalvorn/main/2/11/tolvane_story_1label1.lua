local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何だ、女。先ほどから人の顔をじろじろと。');","KWA();","NAM('カルヴォルン');","MES('用がないなら去れ。俺は今、$FIRSTNAMEと話し\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……馬も刀も、しっかり見られ\nちゃってる)');","KWA();","EEN('label2');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
