local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……明日は、君にとって大切な日だから。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの想いが届くように、僕からのお守\nりだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。嬉しくて、涙が出そう)');","KWA();","IFA('1','1','1');","IFN('お礼を言う','どうして、と尋ねる','薔薇の香りを確かめる');","IFT('label10','label12','label14');","IFS();","EEN('NULL');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
