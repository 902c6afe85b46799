local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私には、この時代の書き物のことはわかりま\nせん。ですが、ひとつだけ――');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは湯のみを置くと、背筋を伸\nばしてこちらに向き直った。');","KWA();","NAM('$OWNER');","NAR('けれど、続く言葉はなかなか出てこない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、無理に何か言ってくれなくても、大丈\n夫ですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('話を聞いてもらえただけで、私、十分嬉しい\nですから。');","KWA();","NAM('$OWNER');","NAR('「ならば、よいのです」と小さく呟いて、タ\nムリゼルさんはまた湯のみを手に取った。');","KWA();","EEN('label6');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
