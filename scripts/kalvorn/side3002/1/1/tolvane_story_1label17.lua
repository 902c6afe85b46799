local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(時計を止めても、声をかけても無駄か)');","KWA();","NAM('カルヴォルン');","MES('戦場ならば、とうに首を取られておるぞ。');","KWA();","NAM('$OWNER');","NAR('俺は枕元に膝をつき、$FIRSTNAMEの顔をのぞき\n込んだ。');","KWA();","EEN('label18');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
