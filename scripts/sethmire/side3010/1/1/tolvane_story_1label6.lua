local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そうだ、$FIRSTNAMEちゃんも明日の朝、一緒に\n走らねえか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝から走るんですか？\u3000私、朝は弱いんです\nけど……。');","KWA();","NAM('$OWNER');","NAR('ベッドの端に並んで腰かけたまま、セスマイ\nアさんはにっと笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(前に庭で一緒に体を動かしたときは、次の\n日、筋肉痛で大変だったっけ)');","KWA();","NAM('$OWNER');","NAR('思い出しただけで、ふくらはぎがきゅっと痛\nむ気がする。');","KWA();","NAM('セスマイア');","MES('心配すんな。俺が起こしてやるよ。');","KWA();","EEN('label7');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
