local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おはようございます。……昨夜のものは、ご\n覧になりましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お願い券、ですよね。');","KWA();","NAM('タムリゼル');","MES('さっそく、お使いになりますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いきなり言われても……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう)');","KWA();","IFA('1','1','1');","IFN('さっそく使います','これ、何の券ですか？','もったいなくて使えません');","IFT('label4','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
