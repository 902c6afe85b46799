local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今、何か隠しただろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('隠してません。');","KWA();","NAM('セスマイア');","MES('いや、隠した。俺の目はごまかせねえぞ、\n$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気のせいですよ。');","KWA();","NAM('セスマイア');","MES('見張りは得意だって、前に言ったろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、本当に目ざとい)');","KWA();","EEN('label5');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
