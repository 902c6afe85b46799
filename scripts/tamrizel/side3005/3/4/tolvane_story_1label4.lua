local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('甘いものは好まぬと、申しましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。だから、苦いのにしたんです。');","KWA();","NAM('タムリゼル');","MES('撤回いたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！？');","KWA();","NAM('タムリゼル');","MES('あなたが作ったものであれば、どれほど甘く\nとも好むでしょう。');","KWA();","NAM('$OWNER');","NAR('まっすぐな言葉に、顔がかあっと熱くなる。');","KWA();","EEN('label5');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
