local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('これで、許してくれるかな？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、またそういうことを……！\u3000昨日も言っ\nたじゃないですか。');","KWA();","IFA('1','1','1');","IFN('許してあげます','そういうのは困るんです','朝ごはんの時間');","IFT('label8','label10','label12');","IFS();","EEN('NULL');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
