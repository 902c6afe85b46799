local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('よしよし。今日もおとなしくしていたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お馬さん、タムリゼルさんに会えて嬉しそう\nですね。');","KWA();","NAM('タムリゼル');","MES('私が近づくと、いつもこうして鼻を寄せてく\nるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('かわいい……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にも、お馬さんのお世話の仕方を教えても\nらえませんか？');","KWA();","NAM('$OWNER');","NAR('すると、あの人は少し驚いたように、私の顔\nを見た。');","KWA();","EEN('label10');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
