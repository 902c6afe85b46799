local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('絶対お断りです。ご自分で洗ってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(髪を乾かしてもらったのとは、わけが違う\nもん)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(男の人の背中なんて、考えただけで顔から\n火が出そう)');","KWA();","NAM('セスマイア');","MES('ちぇっ、つれないなあ。ま、$FIRSTNAMEちゃん\nならそう言うと思ったけどさ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
