local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('二月に入って、最初の日曜日の朝。');","KWA();","NAM('$OWNER');","NAR('朝ごはんの支度をしようと居間に下りると、\n四人がテーブルを囲んでいた。');","KWA();","NAM('$OWNER');","NAR('テーブルの真ん中には、お隣のコルダヴィル\nさんにもらったチョコレートの箱。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、朝から何をそんなに真剣に見てる\nんだろう)');","KWA();","EEN('label3');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
