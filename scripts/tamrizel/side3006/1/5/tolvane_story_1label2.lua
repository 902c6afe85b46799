local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お気に召しましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、とっても！\u3000お店でやってもらったみ\nたいです。');","KWA();","NAM('$OWNER');","NAR('振り向くと、タムリゼルさんはほっとしたよ\nうに目を細めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな顔、初めて見たかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この髪紐の色、もしかして……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が選んだ、あの上着と同じ色)');","KWA();","EEN('label3');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
