local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの声、低くて……聞いてる\nと、眠くなるんです……。');","KWA();","NAM('$OWNER');","NAR('そう言うなり、$FIRSTNAMEは俺の腕を抱えて、\nそこに頬を埋めた。');","KWA();","NAM('カルヴォルン');","MES('(なんだ、それは)');","KWA();","EEN('label15');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
