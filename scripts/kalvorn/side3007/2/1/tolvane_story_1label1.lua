local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('見渡すかぎり、レジャーシートと人の頭が続\nいている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('シートの色まで、みんな似て見えます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これじゃあ、セスマイアさんたちを探すだけ\nで日が暮れちゃいそう。');","KWA();","EEN('label2');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
