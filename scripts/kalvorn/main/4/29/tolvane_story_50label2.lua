local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。今日、お前の書き物を破ったあの\n女を、俺は許さぬと思った。');","KWA();","NAM('カルヴォルン');","MES('だが、お前はその前で、ここで書きたいと泣\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みっともなかったですよね。');","KWA();","EEN('label3');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
