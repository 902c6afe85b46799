local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('うわあっ！');","KWA();","NAM('$OWNER');","NAR('娘の膝がかくりと折れ、二人そろって芝の上\nに倒れ込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい！\u3000大丈夫ですか？');","KWA();","NAM('セスマイア');","MES('平気平気。……ははっ、ほんとにやるとは思\nわなかったぜ。');","KWA();","EEN('label19');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
