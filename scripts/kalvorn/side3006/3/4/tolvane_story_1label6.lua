local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('笑う顔が見たかったのだ。それだけだ、\n$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(笑う顔、なんて……)');","KWA();","NAM('$OWNER');","NAR('ぶっきらぼうな声なのに、耳の先がほんのり\nと赤い。');","KWA();","EEN('label7');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
