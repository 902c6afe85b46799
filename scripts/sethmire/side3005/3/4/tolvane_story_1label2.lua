local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('まかろん……？\u3000$FIRSTNAMEちゃん、こいつ、\n食っていいのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、どうぞ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんはひとつ口に入れて、目を大\nきく見開いた。');","KWA();","NAM('セスマイア');","MES('これ、君が作ってくれたのか？\u3000うまっ！');","KWA();","NAM('セスマイア');","MES('なあ、もう一個食ってもいいか？');","KWA();","EEN('label3');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
