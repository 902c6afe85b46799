local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、決めた。今日から$FIRSTNAMEちゃんの面\n倒は、俺が見る。よろしくな！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、面倒を見るって……お世話するのは、\n私のほうじゃないんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、こんなに嬉しそうに「よろしく」っ\nて言われたら、断りにくい……)');","KWA();","IFA('1','1','1');","IFN('よろしくお願いします','これからどうするんですか？','お断りさせてください');","IFT('label13','label14','label16');","IFS();","EEN('NULL');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
