local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('起きたなら庭に出るぞ。稽古を見せてやる。');","KWA();","NAM('セスマイア');","MES('早起きは三文の徳って言うだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(三文どころか、睡眠時間を二時間も損した\nんだけど……)');","KWA();","NAM('$OWNER');","NAR('言い返す間もなく、セスマイアさんが楽しそ\nうに私の顔をのぞき込んでくる。');","KWA();","EEN('label2');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
