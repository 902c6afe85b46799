local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('オルラヴィン殿は、昔から一度決めたら曲げ\nない人だった。');","KWA();","NAM('榊');","MES('城で剣を教わっていた頃も、そうだった。');","KWA();","NAM('榊');","MES('稽古をつけてくれと頼むと、日が暮れるまで\n付き合ってくれてね。');","KWA();","NAM('榊');","MES('誰よりも優しくて、誰よりも頑固なんだ。');","KWA();","NAM('榊');","MES('だから、今度もきっと……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label8');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
