local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('もったいねえから、味見だ。');","KWA();","NAM('$OWNER');","NAR('ぱくりと口に入れて、しばらく黙り込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうですか？');","KWA();","NAM('セスマイア');","MES('……うまい。俺が作ったのに、ちゃんとうま\nいぞ！');","KWA();","EEN('label8');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
