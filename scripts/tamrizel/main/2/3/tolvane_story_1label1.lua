local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(え……ええっ！？\u3000私、タムリゼルさんの\n肩に担がれてる！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで米俵みたい……って、感心してる場\n合じゃない！)');","KWA();","IFA('1','1','1');","IFN('じたばた暴れる','降ろしてと頼む','おとなしくしておく');","IFT('label2','label4','label6');","IFS();","EEN('NULL');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
