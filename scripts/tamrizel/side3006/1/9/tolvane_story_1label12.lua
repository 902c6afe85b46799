local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('そんなに慌てずとも、よろしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、何て言えば……)');","KWA();","IFA('1','1','1');","IFN('肩もみはいつ終わったの？','寄りかかってごめんなさい','肩、温かかったです');","IFT('label13','label15','label17');","IFS();","EEN('NULL');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
