local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('コルダヴィル');","MES('まあいいわ。そのうち、ゆっくりお話を聞か\nせてもらうから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……そのうち……');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、急いでるので失礼します！');","KWA();","NAM('コルダヴィル');","MES('あら、そんなに慌てて。おうちで誰か待って\nるのかしら？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そういうわけじゃ……！\u3000では、また！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの顔、絶対に何か勘づいてる……)');","KWA();","EEN('NULL');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
