local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集部に、戻れるんですか……？');","KWA();","NAM('総務部長');","MES('社長と編集長とで、話がついたらしい。');","KWA();","NAM('総務部長');","MES('短い間だったが、君がいてくれて、本当に助\nかったよ。');","KWA();","NAM('総務部長');","MES('さあ、行きなさい。向こうが待っている。');","KWA();","NAM('$OWNER');","NAR('部長は人のよさそうな顔で笑って、私の背中\nを押してくれた。');","KWA();","EEN('label5');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
