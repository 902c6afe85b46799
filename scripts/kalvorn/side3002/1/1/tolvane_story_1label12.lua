local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(これが、俺の知る家主か)');","KWA();","NAM('カルヴォルン');","MES('(夜遅くまで書き物をして、朝は誰より先に\n家を出る、あの家主が)');","KWA();","NAM('$OWNER');","NAR('思えば、$FIRSTNAMEの寝起きの顔を、これほど\n間近で見るのは初めてだ。');","KWA();","EEN('label13');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
