local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは大きくうなずくと、廊下の\n奥へ駆けていった。');","KWA();","NAM('$OWNER');","NAR('十、九、八……。私は胸の中で、小さく数を\n数え始めた。');","KWA();","EEN('NULL');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
