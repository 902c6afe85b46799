local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おっ、いい匂いがする！\u3000もう朝飯か？');","KWA();","NAM('$OWNER');","NAR('食卓には、ゆうべの残りの煮物と、温め直し\nたごはんが並んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あり合わせで、すみません。');","KWA();","NAM('セスマイア');","MES('何言ってんだ。温かい飯が食えるだけであり\nがたいってもんさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言ってもらえると、助かります。');","KWA();","EEN('label2');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
