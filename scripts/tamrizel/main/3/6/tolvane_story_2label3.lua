local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私を包んでいた腕が、そっとほどかれる。');","KWA();","NAM('タムリゼル');","MES('庭で馬がいなないたと、セスマイアが知らせ\nてくれました。');","KWA();","NAM('タムリゼル');","MES('カルヴォルンたちは戻ったのでしょう。あの\n者は、役人を遠ざけてから戻ると。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、わざとお巡りさんを引きつ\nけてくれたんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっき助けてもらったお礼、ちゃんと言わな\nいと。');","KWA();","NAM('$OWNER');","NAR('ほっとしたとたんに、膝から力が抜けそうに\nなった。');","KWA();","EEN('label4');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
