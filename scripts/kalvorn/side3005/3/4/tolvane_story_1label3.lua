local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('温度、ちゃんと測りましたから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった……見た目は、合格みたい)');","KWA();","NAM('カルヴォルン');","MES('では、味を見てやろう。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは一粒をつまみ、ゆっくり\nと口に運んだ。');","KWA();","EEN('label4');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
