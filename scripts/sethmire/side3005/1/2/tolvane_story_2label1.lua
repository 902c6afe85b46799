local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、決まりだ！\u3000$FIRSTNAMEちゃん、作り方\nを教えてくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今日の夕方から、一緒に練習しましょ\nうか。');","KWA();","NAM('セスマイア');","MES('おう！\u3000頼んだぜ、先生。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(先生、だって)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そうだ。私も、セスマイアさんにこっ\nそり何か作ろう)');","KWA();","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
