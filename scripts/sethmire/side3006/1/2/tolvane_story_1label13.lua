local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっと。……決まりだな。');","KWA();","NAM('$OWNER');","NAR('慌てて口を押さえるセスマイアさんに、私は\n思わず吹き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。それなら、私もセスマイアさんへのお\n返しを探しますね。');","KWA();","NAM('セスマイア');","MES('俺に？\u3000俺は、もらう側じゃねえだろ。');","KWA();","EEN('label14');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
