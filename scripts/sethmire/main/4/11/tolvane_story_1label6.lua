local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが、たとえ負けても、ここはお前の家だ。\n胸を張って帰ってこい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('カルヴォルン');","MES('ではな。セスマイアに、長居はするなと伝え\nておけ。');","KWA();","EEN('label7');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
