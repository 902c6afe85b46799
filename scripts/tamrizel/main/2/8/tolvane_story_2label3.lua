local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('手際がよいですね。迷いがない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎朝のことですから。……あ、そこのお鍋、\n取ってもらえますか？');","KWA();","NAM('タムリゼル');","MES('これですか。……思ったより軽い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こうして並んで台所に立ってると、なんだ\nか新婚さんみたい……)');","KWA();","NAM('$OWNER');","NAR('そんなことを考えていると、廊下からにぎや\nかな足音が近づいてきた。');","KWA();","EEN('label4');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
