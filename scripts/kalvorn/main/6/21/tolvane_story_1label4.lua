local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t2.jpg","chara/qk_d_man3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('広報担当');","MES('本日は、お足元の悪い中ありがとうございま\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こちらこそ、お時間をいただいてありがとう\nございます。');","KWA();","NAM('広報担当');","MES('企画書、拝見しました。古い柄を今の服に、\nというお話ですね。');","KWA();","NAM('広報担当');","MES('実は、うちのデザイナーも同じことを考えて\nいたんです。');","KWA();","EEN('label5');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
