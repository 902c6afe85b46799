local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それで……そちらの方は、何者です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私は、この家に住んでいる者です。');","KWA();","NAM('$OWNER');","NAR('三人が家の中へ戻っていっても、タムリゼル\nさんは雨の庭から動こうとしない。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
