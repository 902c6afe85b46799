local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ええ。ですが、落ちてきたのは揺らぎではな\nく、雷そのものでした。');","KWA();","NAM('榊');","MES('ひと月、床から起き上がれませんでした。そ\nの時に、ようやく悟ったのです。');","KWA();","NAM('榊');","MES('これは人の手で開け閉めできる扉ではない、\nと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","EEN('label4');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
