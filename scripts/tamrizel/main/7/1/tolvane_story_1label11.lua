local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('うむ。それでよい。嵐が来るまでに、各々、\nこの世での務めを果たせ。');","KWA();","NAM('カルヴォルン');","MES('借りを残して去るなど、我らの名折れだから\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その日が来たら、みんな……)');","KWA();","NAM('カルヴォルン');","MES('家主、お前もだ。己の仕事に励め。');","KWA();","NAM('カルヴォルン');","MES('それが我らへの何よりの餞だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わかっていたはずなのに、いざとなると、\n笑顔が作れない)');","KWA();","EEN('label12');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
