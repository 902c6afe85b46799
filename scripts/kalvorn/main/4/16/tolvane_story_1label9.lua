local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、何か……？');","KWA();","NAM('カルヴォルン');","MES('言い忘れておった。');","KWA();","NAM('カルヴォルン');","MES('俺は見送りの言葉など、城でもろくに口にし\nたことがない。');","KWA();","EEN('label10');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
